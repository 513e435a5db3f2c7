#pragma once
// The root of a node tree shown by the Director. Window-sized, placed by its corner.
#include "engine/nodes/Node.h"

namespace cocos2d {

class Scene : public Node
{
public:
    Scene() = default;
    static Scene* create();
    bool init() override;
};

}  // namespace cocos2d
