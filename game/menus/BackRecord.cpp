/*
 * Keeps visited page types in a vector used as a stack, with its end as the top.
 */
#include "game/menus/BackRecord.h"

#include <algorithm>

namespace Pindrake {

void BackRecord::AddBackRecord(ZorPageType newRecord) {
  // Only a repeat of the top is dropped; a page deeper in the stack can be pushed again.
  if (!backRecordOrder.empty() && backRecordOrder.back() == newRecord) return;
  backRecordOrder.push_back(newRecord);
}

ZorPageType BackRecord::PopBackRecord() {
  if (backRecordOrder.empty()) return ZorPageType::TitlePage;
  const ZorPageType top = backRecordOrder.back();
  backRecordOrder.pop_back();
  return top;
}

// Empty gives None here, so a caller can tell it apart from a real page.
ZorPageType BackRecord::Peak() const { return backRecordOrder.empty() ? ZorPageType::None : backRecordOrder.back(); }

bool BackRecord::DoesStackContain(ZorPageType contains) const {
  return std::find(backRecordOrder.begin(), backRecordOrder.end(), contains) != backRecordOrder.end();
}

}  // namespace Pindrake
