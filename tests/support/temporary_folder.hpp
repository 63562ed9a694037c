#pragma once

#include "platform/temporary_folder.hpp"

namespace support {
using platform::TemporaryFolder;
}
