#pragma once
#include <QUrl>
namespace velmo::authentication {

/// Whether credentials may be posted to this address: https anywhere, plain http only to this
/// machine's loopback interface, where the password never crosses a network.
bool isAllowedLoginServiceUrl(const QUrl &url);

} // namespace velmo::authentication
