#pragma once

#include <array>

namespace roadtovegas {

// The thirty stages' spots on the journey's map, as fractions of the map picture's width and height,
// stage 1 first. Both journeys' maps place their stages here, and the map picture's road runs through them.
inline constexpr std::array<std::array<double, 2>, 30> kMapSpots{{
    {0.5065, 0.0735}, {0.753, 0.112},   {0.914, 0.197},  {0.68, 0.244},   {0.456, 0.19},   {0.4, 0.271},
    {0.631, 0.296},   {0.865, 0.335},   {0.773, 0.433},  {0.516, 0.4295}, {0.314, 0.368},  {0.2348, 0.2695},
    {0.247, 0.153},   {0.094, 0.1355},  {0.093, 0.2445}, {0.093, 0.354},  {0.095, 0.465},  {0.096, 0.5792},
    {0.192, 0.687},   {0.363, 0.6182},  {0.427, 0.517},  {0.682, 0.5005}, {0.876, 0.582},  {0.711, 0.6799},
    {0.4455, 0.7159}, {0.172, 0.7561},  {0.15, 0.874},   {0.432, 0.873},  {0.705, 0.821},  {0.8769, 0.9125},
}};

}  // namespace roadtovegas
