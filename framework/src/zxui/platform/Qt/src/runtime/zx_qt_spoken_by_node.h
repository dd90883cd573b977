#pragma once

class QAccessibleInterface;
class QObject;
class QWidget;

namespace zxui {

// A native widget that does the work of a view, such as the edit of a text field, is heard through
// that view's semantics node. Qt's own accessibility of the widget and of all that it holds would
// be a second object outside the tree that claims the focus and tells every key typed into it,
// a password's among them, so it is kept silent. GUI thread only.

// Marks `widget` as heard through its view's semantics node.
void MarkSpokenByNode(QWidget* widget);
// The marked widget that `object` is or lies in; null if none.
QWidget* SpokenByNode(QObject* object);
// An interface that Qt takes as no longer valid, and so sends no event for, for an object that
// lies in a marked widget; null for any other object.
QAccessibleInterface* SilentAccessibleFor(QObject* object);

}  // namespace zxui
