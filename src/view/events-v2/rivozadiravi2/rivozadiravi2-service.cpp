#include "src/view/events-v2/rivozadiravi2/rivozadiravi2-service.h"

#include <nlohmann/json.hpp>

engine::Global<Rivozadiravi2Service> Rivozadiravi2;

void Rivozadiravi2Service::init(const nlohmann::json& event) { record("init", {event}); }

void Rivozadiravi2Service::reset() { record("reset"); }
