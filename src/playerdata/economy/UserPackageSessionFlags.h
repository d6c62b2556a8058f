// The offer sequencer's once-per-run state that the offer decisions of the user record read.
#pragma once

struct UserPackageSessionFlags {
    bool showPopupStarterEnjoyOneTimesCompleted = false;  // the Starter/Enjoy offer was shown in this run
    bool showPopupVIPSlotOneTimesCompleted = false;       // the VIP slot offer was shown in this run
    bool showPopupRatingOneTimesCompleted = false;        // the rating prompt was shown in this run
    int countTimesShowPopupStarterEnjoyFail = 0;          // levels lost in this run
};
