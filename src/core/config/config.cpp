/*
 * Fills the switches from a value table and then overrides some of them, so the order matters: a
 * supplied value cannot undo what a device requires.
 */
#include "core/config/config.h"

#include "platform/host/host.h"
#include "util/convert/reflection_utils.h"

namespace dravik {

Config::Config(const ValueTable& values) {
  if (values) ReflectionUtils::FromHashtable(values, this);

  const bool on_device = !Host::IsEditor();
  open_netlog = true;
  if (on_device) {
    use_local_lua = true;
    use_local_res = false;
    test_hero_res = 0;
    so_reload = false;
    is_open_lua_log = false;
    show_hero_id = false;
  }
  // These three follow the mode alone, whatever the table says: on a device true, false, true, and
  // in the editor the reverse.
  _use_last_loc_lang = on_device;
  protobuf_detail = !on_device;
  _report_event = on_device;
}

}  // namespace dravik
