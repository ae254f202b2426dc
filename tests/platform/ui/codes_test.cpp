// Message ids, levels, buttons, requests, answers, form actions, window strategies and
// relation modes are types of their own: a plain number where one of them is expected,
// or one of them where a number is expected, does not compile.

#include <type_traits>

#include "platform/files/relation_manager.h"
#include "platform/services/error_class.h"
#include "platform/threads/request.h"
#include "platform/ui/window_manager.h"
#include "platform/ui/window_resize.h"

namespace {

template <typename Code>
constexpr bool ownType = !std::is_convertible_v<int, Code> && !std::is_convertible_v<Code, int>;

static_assert(ownType<services::MessageId>);
static_assert(ownType<services::Level>);
static_assert(ownType<services::Button>);
static_assert(ownType<services::Buttons>);
static_assert(ownType<threads::ProcedureRequest>);
static_assert(ownType<threads::ProcedureResponse>);
static_assert(ownType<ui::InsertMode>);
static_assert(ownType<ui::ChangeMode>);
static_assert(ownType<ui::DeleteMode>);
static_assert(ownType<ui::CancelMode>);
static_assert(ownType<ui::AppStrategy>);
static_assert(ownType<files::RelationMode>);

// A set of buttons is made of buttons only, and a level is no button.
static_assert(std::is_convertible_v<services::Button, services::Buttons>);
static_assert(!std::is_convertible_v<services::Level, services::Button>);

}  // namespace
