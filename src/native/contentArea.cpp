/*
 * Defines the single shared ContentArea, which starts with the header's defaults.
 */
#include "src/native/contentArea.h"

engine::Global<ContentArea> contentArea;
