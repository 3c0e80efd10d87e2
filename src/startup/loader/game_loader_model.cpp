#include "startup/loader/game_loader_model.h"

#include "core/app/app.h"
#include "core/config/config.h"
#include "core/config/path_utils.h"
#include "core/module/base_mm.h"
#include "data/text/text_parser.h"
#include "platform/host/host.h"
#include "resource/files/addresses.h"
#include "startup/loader/game_loader_control.h"

namespace dravik {

void CdnInfo::AddCdnUrl(std::string url) {
  if (url.empty()) return;
  _verified = _verified && IsVerifiedAddress(url);
  cdn_url_list->push_back(std::move(url));
}

Ref<GameLoaderModel> GameLoaderModel::Current() { return MM::game_loader->model; }

void GameLoaderModel::InitCdn() {
  LocalResUrl.clear();
  cdn = New<CdnInfo>();
  if (Host::IsEditor() && App::config->use_local_res) {
    const Files::Path settings = "config.txt";
    if (Files::Exists(settings)) LocalResUrl = TextParser::ParseIni(Files::ReadText(settings)).Get("res_url");
    cdn->AddCdnUrl(LocalResUrl);
  } else {
    for (const std::string& url : {Platform->res_url, Platform->res_url2, Platform->res_url3, Platform->res_url4}) {
      cdn->AddCdnUrl(url);
    }
  }
  PathUtils::fastest_content_url = cdn->cdn_url_list.empty() ? "" : cdn->FastestResUrl();
}

}  // namespace dravik
