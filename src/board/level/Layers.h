// Physics layer numbers and the masks derived from them (mask = 1 << layer).
#pragma once

struct Layers {
    static constexpr int Default = 0;
    static constexpr int Bus = 6;             // buses standing on the lot; the only layer the tap ray hits
    static constexpr int BoxButton = 7;       // touchable bay buttons
    static constexpr int Wall = 8;            // the border of the lot
    static constexpr int BoosterVfx = 10;     // things a booster effect or the tutorial lights up
    static constexpr int CarNoCollision = 11; // buses driving to a bay or still queued in a garage

    static constexpr int BusMask = 1 << Bus;
    static constexpr int BoxButtonMask = 1 << BoxButton;
    static constexpr int WallMask = 1 << Wall;
};
