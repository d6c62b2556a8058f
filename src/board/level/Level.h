// One level: the buses and garages on the lot and the colours of the passenger queue.
#pragma once

#include <string>
#include <vector>

#include "board/level/CarSaveData.h"

// Fields in the order they are written to text.
struct Level {
    std::vector<CarSaveData> VD;      // every bus and garage, laid out in this order
    std::vector<int> pc;              // passenger colours; element 0 is the head of the queue
    std::vector<std::string> groups;  // authoring group names, written by the bake; not read by the board

    template <class Self, class V>
    static void Fields(Self& self, V&& v) {
        v("VD", self.VD);
        v("pc", self.pc);
        v("groups", self.groups);
    }
};
