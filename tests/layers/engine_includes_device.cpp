// The engine reaching for a device: must not build.
#include "device/headless/headless_device.h"
