/*
 * Translates a Qt key event into the toolkit's KeyEvent. ToKeyEvent sends the Qt key through
 * ToKeyCode, which looks in the keypad table first if the key came from the keypad, then in the
 * general table, and otherwise falls back on Qt's number, shifted if it would clash with a toolkit
 * code.
 */
#include "zxui/platform/Qt/src/runtime/input/zx_qt_key_event.h"

#include <optional>
#include <span>

#include <QKeyEvent>

namespace zxui {
namespace {

// The Qt keys from `first` to `last` have the codes from `code` on.
struct KeyRun {
  constexpr KeyRun(Qt::Key key, KeyCode code) : KeyRun(key, key, code) {}
  constexpr KeyRun(Qt::Key first, Qt::Key last, KeyCode code)
      : first(first), last(last), code(code) {}

  // Both ends belong to the run. The codes must rise by one along with the Qt keys, since Find
  // computes a code from the distance to `first`.
  int first;
  int last;
  KeyCode code;
};

// No two runs overlap, so their order does not affect the result. Backtab and Return share the
// codes of Tab and Enter, so a code does not always lead back to a single Qt key.
constexpr KeyRun kKeys[] = {
    {Qt::Key_A, Qt::Key_Z, KeyCode::kA},
    {Qt::Key_0, Qt::Key_9, KeyCode::k0},
    {Qt::Key_F1, Qt::Key_F12, KeyCode::kF1},
    {Qt::Key_Up, KeyCode::kUp},
    {Qt::Key_Down, KeyCode::kDown},
    {Qt::Key_Left, KeyCode::kLeft},
    {Qt::Key_Right, KeyCode::kRight},
    {Qt::Key_VolumeUp, KeyCode::kVolumeUp},
    {Qt::Key_VolumeDown, KeyCode::kVolumeDown},
    {Qt::Key_VolumeMute, KeyCode::kVolumeMute},
    {Qt::Key_Alt, KeyCode::kAlt},
    {Qt::Key_Shift, KeyCode::kShift},
    {Qt::Key_Control, KeyCode::kControl},
    {Qt::Key_Tab, KeyCode::kTab},
    {Qt::Key_Space, KeyCode::kSpace},
    {Qt::Key_Enter, KeyCode::kEnter},
    {Qt::Key_Backspace, KeyCode::kBackspace},
    {Qt::Key_Delete, KeyCode::kDelete},
    {Qt::Key_Escape, KeyCode::kEscape},
    {Qt::Key_CapsLock, KeyCode::kCapsLock},
    {Qt::Key_ScrollLock, KeyCode::kScrollLock},
    {Qt::Key_NumLock, KeyCode::kNumLock},
    {Qt::Key_Pause, KeyCode::kPause},
    {Qt::Key_Home, KeyCode::kHome},
    {Qt::Key_End, KeyCode::kEnd},
    {Qt::Key_Insert, KeyCode::kInsert},
    {Qt::Key_PageUp, KeyCode::kPageUp},
    {Qt::Key_PageDown, KeyCode::kPageDown},
    {Qt::Key_Menu, KeyCode::kMenu},
    {Qt::Key_QuoteLeft, KeyCode::kQuoteLeft},
    {Qt::Key_Equal, KeyCode::kEqual},
    {Qt::Key_BracketLeft, KeyCode::kBracketLeft},
    {Qt::Key_BracketRight, KeyCode::kBracketRight},
    {Qt::Key_Backslash, KeyCode::kBackslash},
    {Qt::Key_Apostrophe, KeyCode::kApostrophe},
    {Qt::Key_Comma, KeyCode::kComma},
    {Qt::Key_At, KeyCode::kAt},
    {Qt::Key_AsciiTilde, KeyCode::kAsciiTilde},
    {Qt::Key_Exclam, KeyCode::kExclam},
    {Qt::Key_NumberSign, KeyCode::kNumberSign},
    {Qt::Key_Dollar, KeyCode::kDollar},
    {Qt::Key_Percent, KeyCode::kPercent},
    {Qt::Key_AsciiCircum, KeyCode::kAsciiCircum},
    {Qt::Key_Ampersand, KeyCode::kAmpersand},
    {Qt::Key_ParenLeft, KeyCode::kParenLeft},
    {Qt::Key_ParenRight, KeyCode::kParenRight},
    {Qt::Key_Underscore, KeyCode::kUnderscore},
    {Qt::Key_BraceLeft, KeyCode::kBraceLeft},
    {Qt::Key_BraceRight, KeyCode::kBraceRight},
    {Qt::Key_Bar, KeyCode::kBar},
    {Qt::Key_Colon, KeyCode::kColon},
    {Qt::Key_QuoteDbl, KeyCode::kQuoteDbl},
    {Qt::Key_Less, KeyCode::kLess},
    {Qt::Key_Greater, KeyCode::kGreater},
    {Qt::Key_Question, KeyCode::kQuestion},
    {Qt::Key_Minus, KeyCode::kMinus},
    {Qt::Key_Period, KeyCode::kPeriod},
    {Qt::Key_Slash, KeyCode::kSlash},
    {Qt::Key_Asterisk, KeyCode::kAsterisk},
    {Qt::Key_Plus, KeyCode::kPlus},
    {Qt::Key_Backtab, KeyCode::kTab},
    {Qt::Key_Return, KeyCode::kEnter},
};

// Keys not listed here, such as the keypad's Enter, are looked up in kKeys as if they were pressed
// on the main keyboard.
constexpr KeyRun kKeypadKeys[] = {
    {Qt::Key_0, Qt::Key_9, KeyCode::kKeypad0},    {Qt::Key_Slash, KeyCode::kKeypadDivide},
    {Qt::Key_Asterisk, KeyCode::kKeypadMultiply}, {Qt::Key_Minus, KeyCode::kKeypadSubtract},
    {Qt::Key_Plus, KeyCode::kKeypadAdd},          {Qt::Key_Period, KeyCode::kKeypadDot},
};

// Qt numbers a letter by its code point, so several alphabets fall among the toolkit's codes. They
// move to where Qt has no keys.
constexpr int kFirstToolkitCode = 1000;
constexpr int kLastToolkitCode = 2020;
constexpr int kDisplacedKeys = 0x40000000;

std::optional<KeyCode> Find(std::span<const KeyRun> runs, int key) {
  for (const KeyRun& run : runs) {
    if (key < run.first || key > run.last) continue;
    // For Qt::Key_C, 67, the run from Qt::Key_A, 65, matches and gives kA + 67 - 65, the second
    // code after kA.
    return static_cast<KeyCode>(static_cast<int>(run.code) + key - run.first);
  }
  return std::nullopt;
}

KeyCode ToKeyCode(int key, bool on_keypad) {
  if (const auto code = on_keypad ? Find(kKeypadKeys, key) : std::nullopt) return *code;
  if (const auto code = Find(kKeys, key)) return *code;
  // Both limits count as clashes. The Cyrillic letter with code point 1040 becomes 0x40000000 +
  // 1040 = 1073742864, while a key numbered 2021 stays 2021.
  const bool collides = key >= kFirstToolkitCode && key <= kLastToolkitCode;
  return static_cast<KeyCode>(collides ? kDisplacedKeys + key : key);
}

}  // namespace

// Any type but KeyPress becomes a key-up, so the event has to be a press or a release. Qt reports
// Shift+Tab as Key_Backtab, which comes out as kTab with kShift; other keys pass Qt's modifier
// bits on unchanged.
KeyEvent ToKeyEvent(const QKeyEvent& event) {
  return {event.type() == QEvent::KeyPress ? KeyEventType::kKeyDown : KeyEventType::kKeyUp,
          ToKeyCode(event.key(), event.modifiers().testFlag(Qt::KeypadModifier)),
          event.key() == Qt::Key_Backtab ? KeyModifiers::kShift
                                         : static_cast<KeyModifiers>(event.modifiers().toInt())};
}

}  // namespace zxui
