#pragma once
#include <vector>

#include "game/menus/ZorPageType.h"

namespace Pindrake {

// The back stack of page types. Never stored: it lives with its menu root.
class BackRecord {
 public:
  // Pushes unless the value is already on top.
  void AddBackRecord(ZorPageType newRecord);
  // The top, removed; TitlePage when empty, so a back move always leads somewhere.
  ZorPageType PopBackRecord();
  // The top, kept; None when empty.
  ZorPageType Peak() const;
  bool DoesStackContain(ZorPageType contains) const;
  void Clear() { backRecordOrder.clear(); }

  std::vector<ZorPageType> backRecordOrder;  // bottom first
};

}  // namespace Pindrake
