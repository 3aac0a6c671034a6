#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace game {

// The binding to the Steamworks service. This build carries no Steam
// library and loads none, so no client is installed and the binding does
// nothing: no operation has an effect and no callback is ever called, and
// the game runs unchanged.
class Steam {
 public:
  Steam() = delete;

  // What the binding talks to when a service is there (tests install a
  // stand-in). Notifications go out through the two callback slots below,
  // only from inside runCallbacks.
  class Client {
   public:
    virtual ~Client() = default;
    // Asks the service to unlock the achievement; false when refused.
    virtual bool setAchievement(const std::string& name) = 0;
    virtual void runCallbacks() = 0;
  };

  static void init(std::int32_t appId);
  // Delivers pending notifications through the two callbacks; none without
  // the service. The result tells whether the service is running.
  static bool onEnterFrame();
  // Asks the service to unlock the achievement; false without the service.
  static bool setAchievement(const std::string& name);
  static bool active() { return client != nullptr; }

  // The class's start values (program start; tests).
  static void initStatics();

  static inline std::unique_ptr<Client> client;
  // True when the overlay opened, false when it closed.
  static inline std::function<void(bool)> whenGameOverlayActivated;
  // The API name of an achievement the service stored.
  static inline std::function<void(const std::string&)> whenAchievementStored;
};

}  // namespace game
