#pragma once

// Wires the chip insurance's store calls (InsuranceLinks) to the store.
void linkInsurance();
