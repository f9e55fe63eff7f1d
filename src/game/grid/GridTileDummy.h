// The planning copy of a cell, or a new item the refill plans to bring in. It
// stands for the live cell it copies (startR, startC) and never draws; its
// index tells a copy (-1) from an item entering at an input (its order of
// entry, from 0) and from one made in place on its own cell (-2).
#pragma once

#include "game/grid/GridTile.h"

namespace game {

class GridTileDummy : public GridTile {
public:
    static constexpr int COPY = -1;
    static constexpr int IN_PLACE = -2;

    using GridTile::GridTile;
    int startR = 0;
    int startC = 0;
    // Where the plan has it now, and the last planning pass that moved it
    // (-1: it never moves).
    int planR = 0;
    int planC = 0;
    int lastMovePass = -1;
};

}  // namespace game
