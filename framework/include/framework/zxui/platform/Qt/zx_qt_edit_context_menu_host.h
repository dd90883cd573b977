#pragma once

namespace zxui {

class ZXQtViewRoot;

// A text edit, as the generators of its context menu see it (see `AddEditContextMenuGenerator`).
class ZXQtEditContextMenuHost {
 public:
  virtual ~ZXQtEditContextMenuHost() = default;

  virtual bool IsEnabled() const = 0;
  virtual bool IsReadOnly() const = 0;
  virtual bool HasSelection() const = 0;

  virtual void Copy() = 0;
  virtual void Cut() = 0;
  virtual void Paste() = 0;
  virtual void SelectAll() = 0;

  // Null while the edit is in no tree.
  virtual ZXQtViewRoot* GetViewRoot() = 0;
};

}  // namespace zxui
