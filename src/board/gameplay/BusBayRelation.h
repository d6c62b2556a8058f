// Which bus is where, kept in one place. A bus stands on the lot (Gameplay::lstCar), drives to the bay
// it reserved (PathHelper::commingCars, the bay's Car, the bus's targetArea), stands in that bay
// (ExitArea::placedCars, the bay's Car, the bus's IsPlacedInArea and PlaceArea), waits for its turn to
// leave (PathHelper::exitCars), or drives off and is gone. Those lists and fields change only through
// the moves below, so they cannot drift apart; Check says whether they still agree.
#pragma once

#include <optional>
#include <string>

class Car;
class Gameplay;
class PathHelper;
class PlaceArea;

class BusBayRelation {
public:
    // A board is laid out afresh: no bus anywhere, every bay free.
    static void NewBoard(Gameplay& board);
    // The bus stands on the lot: laid out with the level, or let out of a garage. Nothing when it is
    // there already.
    static void PutOnLot(Gameplay& board, Car& car);
    // The bus sets off from the lot: tapped with its way clear, or lifted by the VIP booster.
    static void SetOff(Gameplay& board, Car& car);
    // The bus takes `bay` and counts as driving there; the bay is taken from now on.
    static void Reserve(PathHelper& routing, Car& car, PlaceArea& bay);
    // The drive is over: the bus stands in the bay it reserved, waiting for passengers.
    static void Arrive(PathHelper& routing, Car& car);
    // The full bus leaves `bay`: the bay is free, the bus queues for the exit.
    static void Leave(PathHelper& routing, Car& car, PlaceArea& bay);
    // The head of the exit queue may drive off.
    static void ReleaseNext(PathHelper& routing);
    // The bus's own record forgets any bay (a bus taken from the pool, or laid out).
    static void ForgetBay(Car& car);

    // Nothing while every rule holds; otherwise what is wrong. Every active bus is in exactly one place
    // (on the lot, driving to a bay, in a bay, queued to leave, or leaving; a bus still inside a garage
    // is in none of the lists); a bay and its bus name each other; the counter equals the passengers
    // left (waiting in line, not yet spawned, or walking to a bus).
    static std::optional<std::string> Check(const Gameplay& board);
};
