#pragma once

class BoardSetup;

// The three compiled-in board setups, each built at its first use.
namespace boardthemes {

BoardSetup& easter19();
BoardSetup& treasurehunt();
BoardSetup& xmas18();

}  // namespace boardthemes
