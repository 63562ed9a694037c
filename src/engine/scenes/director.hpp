#pragma once

#include "engine/scenes/scene.hpp"

namespace engine {

struct SceneRequest {
    std::string name;
    /// Adds the scene to the group that it is given.
    std::function<Scene&(Group&)> make;
    Ms crossFade{};
    bool isModal = false;  ///< For an overlay: no touch gets past it.
};

/// Holds the current scene and at most one overlay. Every change takes effect as soon as the callback that asked for
/// it has returned, so a scene may end itself from anywhere.
class Director {
public:
    explicit Director(Group& stage);

    void gotoScene(SceneRequest request);
    /// Takes the place of an overlay that is up.
    void showOverlay(SceneRequest request);
    void hideOverlay(Ms crossFade = {});

    [[nodiscard]] Scene* scene() const { return scene_.scene; }
    [[nodiscard]] Scene* overlay() const { return overlay_.scene; }
    /// Names are empty where there is no such scene.
    [[nodiscard]] const std::string& sceneName() const { return scene_.name; }
    [[nodiscard]] const std::string& overlayName() const { return overlay_.name; }
    [[nodiscard]] const std::string& previousSceneName() const { return previousName_; }

private:
    struct Slot {
        Group& layer;
        Scene* scene = nullptr;
        std::string name;
        Wait effect;
        bool isHiding = false;
        int showing = 0;  ///< Tells its scenes apart, also one whose constructor is still running.
    };

    void open(Slot& slot, const SceneRequest& request);
    void beginHiding(Slot& slot);
    void close(Slot& slot, Scene* handOverTo);

    Slot scene_;
    Rectangle& touchGuard_;
    Slot overlay_;
    std::string previousName_;
};

}  // namespace engine
