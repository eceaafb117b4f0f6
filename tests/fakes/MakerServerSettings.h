#pragma once

#include "engine/platform/HttpClient.h"
#include "services/ServiceSettings.h"
#include "tests/fakes/MakerServerProcess.h"

// Points every maker server address of the service settings at the stand-in and makes the
// HTTP client trust its authority. Undo with ServiceSettings::restoreDefaults and
// HttpClient::reset.
inline void pointServicesAt(const MakerServerProcess& server)
{
    ServiceSettings& settings = ServiceSettings::getInstance();
    settings.set(ServiceSetting::AdServerUrl, server.origin());
    settings.set(ServiceSetting::AppServerUrl, server.origin());
    settings.set(ServiceSetting::WebServerUrl, server.origin());
    settings.set(ServiceSetting::TimeServerUrl, server.origin() + "/frondhollow/");
    engine::HttpClient::instance()->setCaFile(server.caFile());
}
