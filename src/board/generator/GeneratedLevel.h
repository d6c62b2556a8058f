// A generated level before it is written: buses and garages on the cells of the lot grid, and the line.
#pragma once

#include <vector>

// The way a bus or garage faces: Up is +z (towards the bays), Right is +x.
enum class Heading { Up, Right, Down, Left };

struct GridBus {
    int type = 0;    // BusType value
    int colour = 0;
    int column = 0;  // lowest cell the bus covers
    int row = 0;
    Heading heading = Heading::Up;
};

// A garage covers 2 x 2 cells from (column, row); the 3 x 2 cells in front of it stay free for the bus
// it lets out.
struct GridGarage {
    int column = 0;
    int row = 0;
    Heading heading = Heading::Up;
    std::vector<int> types;    // release order
    std::vector<int> colours;  // parallel to types
};

struct GeneratedLevel {
    std::vector<GridBus> buses;
    std::vector<GridGarage> garages;
    std::vector<int> line;  // passenger colours, head first
};
