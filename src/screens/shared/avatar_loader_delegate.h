// What puts a profile picture on a row: the same component as in the avatar grid.
#pragma once

#include "collections/avatars/avatar_picture.h"

namespace lorvane::screens {

using AvatarLoaderDelegate = collections::AvatarPicture;

}  // namespace lorvane::screens
