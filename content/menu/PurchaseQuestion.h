#pragma once
// The question of the garage's purchase dialog, worked out each time the
// dialog opens: the shown car's name and price and the balance, and whether
// the balance covers it ("Buy Interceptor for $25000?" / "You have $1000:
// 24000 short.").

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace engine {
class Text;
}

namespace content::menu {

class PurchaseQuestion : public engine::Behaviour {
    PATROL_OBJECT(PurchaseQuestion, engine::Behaviour);

    std::vector<std::string> names;  // by vehicle number
    engine::Ref<engine::Text> question;
    engine::Ref<engine::Text> balance;

    void OnEnable() override;
};

}  // namespace content::menu
