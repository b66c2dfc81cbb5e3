// A wardrobe purchase reaches the disk in one commit: the coins paid, the item owned and worn.
// So does wearing an owned item in place of the worn one. A kill in between never keeps the
// payment without the item, nor an outfit with two shirts or none half taken off.
#include <gtest/gtest.h>

#include "one_commit.h"
#include "wardrobe_shop.h"

namespace wardrobe_test {
namespace {

one_commit::Played Buy(int killAfter) {
  WardrobeShop w;
  FashionShop& shop = w.Open();
  one_commit::Played p;
  one_commit::KillAt(w.store, killAfter, p);
  shop.ButtonUnlockFashion(w.Index("Stripes"));
  one_commit::Done(w.store, p);
  return p;
}

one_commit::Played Wear(int killAfter) {
  WardrobeShop w(R"({"fashionUnlocked":["Shirt/Stripes","Shirt/Polo"],"fashionSkin":["Body/Body","Shirt/Stripes"],)"
                 R"("fashionUsing":["Shirt/Stripes"],"fashionClicked":["Shirt"]})");
  FashionShop& shop = w.Open();
  one_commit::Played p;
  one_commit::KillAt(w.store, killAfter, p);
  shop.ButtonUnlockFashion(w.Index("Polo"));
  one_commit::Done(w.store, p);
  return p;
}

TEST(OneCommit, AWardrobePurchaseIsWholeOrAbsent) { one_commit::ExpectWholeOrAbsent(Buy); }
TEST(OneCommit, WearingAnOwnedItemInsteadIsWholeOrAbsent) { one_commit::ExpectWholeOrAbsent(Wear); }

}  // namespace
}  // namespace wardrobe_test
