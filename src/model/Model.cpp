/*
 * Works out the server and picture addresses before handing them to the members that use them.
 * originOf strips the gateway path or a final slash, so that gatewayAddress can append the path
 * exactly once.
 */
#include "model/Model.h"

namespace zumbary {
namespace {

constexpr FixedText GATEWAY_PATH = "/system/gateway.php";

std::string originOf(std::string_view address) {
    if (address.ends_with(GATEWAY_PATH))
        address.remove_suffix(GATEWAY_PATH.size());
    else if (address.ends_with('/'))
        address.remove_suffix(1);
    return std::string(address);
}

std::string gatewayAddress(const std::string& override) {
    const std::string setting = Constants::DEPLOY_VORN ? Constants::GATEWAY_LIVE : Constants::GATEWAY_TEST;
    const std::string origin = originOf(override.empty() ? setting : override);
    return origin.empty() ? "" : origin + GATEWAY_PATH;
}

std::string pictureOrigin(const std::string& gateway) {
    return Constants::PICTURE_HOST.empty() ? originOf(gateway) : "https://" + Constants::PICTURE_HOST;
}

} // namespace

Model::Model(const std::string& gateway) : m_server(gatewayAddress(gateway)), m_pictures(pictureOrigin(gateway)) {}

// The destructor's body runs before any member is destroyed, so the profile is saved while the
// services still exist.
Model::~Model() {
    m_player.saveNow();
}

} // namespace zumbary
