// The small pixel pictures of the shop: the arrow of an effect line, the padlock of
// a teaser and the lock of an unseen board pattern. Each is drawn once, at first
// use, in the secondary text colour on a transparent background, and shared.
#pragma once

#include "platform/picture.h"

namespace ShopIcons {

// 16 by 16: "now -> next" in an effect line.
const platform::Picture& arrow();
// 16 by 18: the lock box of a teaser row.
const platform::Picture& padlock();
// 12 by 14: a board pattern not met yet.
const platform::Picture& lock();

}  // namespace ShopIcons
