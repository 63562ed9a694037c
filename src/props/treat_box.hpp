#pragma once

#include "props/panel.hpp"

namespace pindrel {

/// The box of treats in the dog cave. Its flap is dragged open, and the prize inside is the Dog Tag.
class TreatBox : public Panel {
public:
    explicit TreatBox(Game& shared);

private:
    static constexpr int lidPictures = 7;

    void didHide() override;
    void showLid(int shown);
    void dragLid(const Touch& touch, const Node& surface);
    Script moveLid(int target);
    Script examinePrize();
    Script takePrize();

    std::array<Image*, lidPictures> lids_{};
    int lid_ = 0;  ///< From shut to fully open.
    Ref<Image> prize_;
    Ref<Rectangle> darkLayer_;
    Ref<Image> closeUp_;
};

}  // namespace pindrel
