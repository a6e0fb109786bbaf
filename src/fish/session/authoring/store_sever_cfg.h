// Makes the server's table: how long each path takes, and the paths of each fish.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tidehall {

class StoreFishConfig;
class StorePath;

class StoreSeverCfg : public Component {
    COMPONENT(StoreSeverCfg)

public:
    static constexpr const char* kFile = "Assets/ConfigTool/SeverConfig/SeverCfg.xml";

    // The file's text. The ids and times are those that StorePath last gave.
    std::string Do() const;

    Handle<StorePath> sp;
    Handle<StoreFishConfig> sf;
};

}  // namespace tidehall
