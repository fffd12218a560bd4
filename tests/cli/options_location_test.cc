// Where the options file is looked for without --options.
#include "cli/options_location.h"

#include <gtest/gtest.h>

#include <string>

namespace ordwell_test {
namespace {

using ordwell::OptionsPlace;

// nullptr stands for an unset variable; an empty path means there is no user location.
struct UserPathCase {
  const char* xdg;
  const char* home;
  std::string path;
};

// An absolute XDG_CONFIG_HOME is used with ordwell/cfg_options.txt appended and no doubled slash;
// unset, empty or relative falls back to HOME/.config. With neither an absolute XDG_CONFIG_HOME
// nor a HOME, the result is empty.
TEST(OptionsLocation, UserPathByTheXdgRules) {
  const UserPathCase cases[] = {
      {"/x/conf", "/home/p", "/x/conf/ordwell/cfg_options.txt"},
      {"/x/conf/", "/home/p", "/x/conf/ordwell/cfg_options.txt"},
      {nullptr, "/home/p", "/home/p/.config/ordwell/cfg_options.txt"},
      {"", "/home/p/", "/home/p/.config/ordwell/cfg_options.txt"},
      // A relative XDG_CONFIG_HOME is ignored.
      {"conf", "/home/p", "/home/p/.config/ordwell/cfg_options.txt"},
      {nullptr, nullptr, ""},
      {"conf", "", ""},
  };
  for (const UserPathCase& c : cases) {
    EXPECT_EQ(ordwell::user_options_path(c.xdg, c.home), c.path)
        << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
  }
}

// A file beside the program wins when the second argument says it is there; otherwise the user
// path is taken. With no user path at all, the place beside the program is used even though no
// file is there.
TEST(OptionsLocation, BesideTheProgramWinsWhenThere) {
  const std::string user = "/home/p/.config/ordwell/cfg_options.txt";
  ordwell::OptionsLocation beside = ordwell::choose_default_options("/opt/ordwell/", true, user);
  EXPECT_EQ(beside.path, "/opt/ordwell/cfg_options.txt");
  EXPECT_EQ(beside.place, OptionsPlace::kBesideProgram);
  ordwell::OptionsLocation installed = ordwell::choose_default_options("/usr/local/bin/", false, user);
  EXPECT_EQ(installed.path, user);
  EXPECT_EQ(installed.place, OptionsPlace::kUserConfig);
  // No home at all: beside the program, as before.
  ordwell::OptionsLocation homeless = ordwell::choose_default_options("/usr/local/bin/", false, "");
  EXPECT_EQ(homeless.path, "/usr/local/bin/cfg_options.txt");
  EXPECT_EQ(homeless.place, OptionsPlace::kBesideProgram);
}

}  // namespace
}  // namespace ordwell_test
