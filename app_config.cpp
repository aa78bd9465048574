#include "app_config.h"

engine::Global<AppConfig> appConfig;
