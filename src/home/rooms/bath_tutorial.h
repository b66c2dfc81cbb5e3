#pragma once
// The bathroom's part of the first-run tutorial: the pointing hand over the medicine box's
// table. Nothing happens in a home without the tutorial's overlay (one opened on its own).
namespace Home::bath_tutorial {

// The hand moves from the medicine on the table to the cat's mouth.
void PointFromMedicineToMouth();

}  // namespace Home::bath_tutorial
