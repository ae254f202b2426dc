#pragma once

#include <QImage>

namespace pictures {

// "s1_1_n_n.jpg": the front of the blank behind the certificate form's front tab:
// protective print, guilloche border, the ruled lines of the front's entries and the
// laboratory test table.
QImage blankFront();

// "s1_1_k.jpg": the back of the blank: the ruled lines of the back's entries and the
// day, month and year frames of the immunisation, treatment and document dates.
QImage blankBack();

}  // namespace pictures
