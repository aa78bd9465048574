#pragma once

#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/calculator.h"

// The derby track spaces its straights with the same plane geometry.
using DerbyCalculator = SlotRaceCalculator;
