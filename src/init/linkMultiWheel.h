#pragma once

// Hands the multiplier wheel its store and banner calls.
void linkMultiWheel();
