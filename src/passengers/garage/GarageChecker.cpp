/*
 * Chooses the probe by bus size and reports a blocked exit when that probe is missing.
 */
#include "passengers/garage/GarageChecker.h"

#include "passengers/garage/GarageBoxChecker.h"

bool GarageChecker::IsEmpty(BusType type) const {
    const GarageBoxChecker* box = type == BusType::SixSeater ? garaBox6 : type == BusType::FourSeater ? garaBox4 : garaBox10;
    return box && box->IsEmpty();
}
