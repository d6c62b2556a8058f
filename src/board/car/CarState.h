// What a bus is doing.
#pragma once

enum class CarState : int {
    Idle = 0,                 // standing on the lot (or in a garage); accepts taps
    MovingForward = 1,        // blocked: lurching straight ahead until a contact
    MovingBack = 2,           // backing off straight to its start position
    MovingToPlacedPoint = 3,  // driving along a route to its reserved bay
    WaitingPassenger = 4,     // in its bay, boarding; stays so while it leaves the lot
    Exit = 5,                 // defined; never entered
};
