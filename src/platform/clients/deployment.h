// The settings that differ from one release of the game to another: keys, unit ids and addresses. They are
// packed from assets/config/deployment.json and named by their path in it, such as "/gameServer/roots".
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace gravelark {

class DeploymentSettings {
public:
    DeploymentSettings();  // the packed ones
    // Throws when the text is malformed.
    explicit DeploymentSettings(std::string_view json);

    // A setting that is absent is null, false, "" or an empty list.
    const nlohmann::json& Value(std::string_view path) const;
    bool Flag(std::string_view path) const;
    std::string Text(std::string_view path) const;
    std::vector<std::string> Texts(std::string_view path) const;

private:
    std::shared_ptr<const nlohmann::json> m_document;
};

// The running engine's settings. A test may assign others.
DeploymentSettings& Deployment();

}  // namespace gravelark
