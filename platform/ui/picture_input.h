#pragma once
// What an entry lets the user type through its display picture, and what it tells a
// user whose text it cannot read. Internal to Window.

#include <QString>
#include <QValidator>

#include "platform/core/picture.h"

namespace ui::detail {

// Refuses, as they are typed or pasted, characters the picture can never hold (a
// letter in a number or a date), so a refused key gives no character; holds the text
// to the characters the picture shows. Qt counts a character beyond the Basic
// Multilingual Plane (an emoji) as two units; here it is one character, as the field
// counts it, and text past the limit is cut. Whether the whole text is a value of the
// picture is asked when the entry is left: while typing, "08.0" is on its way to a date.
class PictureValidator final : public QValidator {
 public:
  PictureValidator(const core::Picture& picture, QObject* parent);
  State validate(QString& input, int& position) const override;

 private:
  core::Picture picture_;
};

// The status-bar text for an entry whose text the picture cannot read (or a key it
// refused): the entry by the name a user knows it by, its prompt's text or else the
// first words of its tip, and what it takes in a user's words, "дд.мм.гггг" for a date
// and "число" for a number ("«Дата выдачи»: введите дд.мм.гггг"); empty for a text
// picture, which takes anything.
QString refusalHint(const core::Picture& picture, const QString& prompt, const QString& tip);

}  // namespace ui::detail
