// hvx_reggetstring: the registry under Wine, with values added by Wine's
// own reg tool; the environment on Linux.
#include <gtest/gtest.h>
#include <halvex/system.h>

#include <string>

#include "file_helpers.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

// Compares the text from hvx_reggetstring with an expected text for many combinations of key,
// value name and default. On Windows the values come from a real registry key, filled by importing
// a generated file; elsewhere they come from environment variables set anew for each case. A
// string value that is found wins over the default, and a missing one gives the default, or an
// empty text when the default is null.
struct SettingCase {
  const char* name;
  const char* key;
  const char* value_name;
  const char* default_text;
  std::string expected;
};

// A null result becomes a visible text, because building a std::string from a null pointer is
// undefined.
std::string setting(const SettingCase& c) {
  const char* value = hvx_reggetstring(c.key, c.value_name, c.default_text);
  return value ? value : "(null)";
}

#ifdef _WIN32

// The process id keeps test runs at the same time from sharing a key and deleting each other's
// values.
const std::string test_key = "Software\\HalvexSettingsTest" + std::to_string(GetCurrentProcessId());

// Plain, default, multi-string ("first", "second"), expandable
// ("%PATH%\x"), a number and a value too large for the buffer.
std::string registry_file() {
  // The REGEDIT4 header marks the one-byte text format, so the hex lists hold one byte per
  // character. Type 7 is a multi-string, closed by an extra zero byte, type 2 an expandable
  // string, and @ names the default value.
  return "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\" + test_key +
         "]\r\n@=\"default value\"\r\n\"Plain\"=\"plain text\"\r\n"
         "\"Multi\"=hex(7):66,69,72,73,74,00,73,65,63,6f,6e,64,00,00\r\n"
         "\"Expand\"=hex(2):25,50,41,54,48,25,5c,78,00\r\n"
         "\"Number\"=dword:00000005\r\n\"Big\"=\"" + std::string(5000, 'b') +
         "\"\r\n\r\n[HKEY_CURRENT_USER\\" + test_key + "\\Sub]\r\n\"Inner\"=\"inner\"\r\n";
}

bool run_reg_import(const std::string& path) {
  // CreateProcessA takes a writable command line, so this string can't be const. The quotes keep a
  // path with spaces together as one argument.
  std::string command = "reg.exe import \"" + path + "\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                      nullptr, &startup, &process)) {
    return false;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  // Starts as a failure, so the import does not count as done if the exit code can't be fetched.
  DWORD status = 1;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return status == 0;
}

// One process for every case: each Wine process start is costly.
TEST(Registry, ReadsStringValuesThroughEveryRootSpelling) {
  hvxtest::TempFolder temp;
  const std::string file = temp.file("values.reg");
  hvxtest::write_bytes(file, registry_file());
  ASSERT_TRUE(run_reg_import(file));
  // The cases keep bare pointers into these strings, so the strings must live as long as the
  // table.
  const std::string hkcu = "HKEY_CURRENT_USER\\" + test_key;
  const std::string slashed = "hkey_current_user/" + test_key;
  const std::string sub = test_key + "/Sub";
  const std::string hklm = "HKEY_LOCAL_MACHINE\\" + test_key;
  // The cases show that key and value names match in any letter case and that slashes work as
  // backslashes. Values of another type or above the size limit act as missing: 5000 characters
  // exceed 4096, so "Big" gives the default "d" and not a shortened text.
  const SettingCase cases[] = {
      {"FullRoot", hkcu.c_str(), "Plain", "d", "plain text"},
      {"LowerCaseRootAndSlash", slashed.c_str(), "plain", "d", "plain text"},
      {"NoRootIsTheCurrentUser", test_key.c_str(), "Plain", "d", "plain text"},
      {"SlashBetweenSubkeys", sub.c_str(), "Inner", "d", "inner"},
      {"EmptyNameIsTheDefaultValue", test_key.c_str(), "", "d", "default value"},
      {"NullNameIsTheDefaultValue", test_key.c_str(), nullptr, "d", "default value"},
      {"MultiStringGivesItsFirst", test_key.c_str(), "Multi", "d", "first"},
      {"ExpandableIsNotExpanded", test_key.c_str(), "Expand", "d", "%PATH%\\x"},
      {"MissingGivesTheDefault", test_key.c_str(), "Missing", "fallback", "fallback"},
      {"MissingWithoutDefault", test_key.c_str(), "Missing", nullptr, ""},
      {"NumberIsNotAString", test_key.c_str(), "Number", "d", "d"},
      {"LargerThan4096IsNotFound", test_key.c_str(), "Big", "d", "d"},
      {"OtherRootDoesNotHaveIt", hklm.c_str(), "Plain", "d", "d"},
      {"MissingKey", "Software\\HalvexNoSuchKey", "Plain", "", ""},
  };
  for (const SettingCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(setting(c), c.expected);
  }
  // A failed EXPECT does not leave the test, so this is reached after wrong results too. The whole
  // tree goes, as the key has a subkey.
  RegDeleteTreeA(HKEY_CURRENT_USER, test_key.c_str());
}

TEST(Registry, LocalMachineRootReadsTheMachineKeys) {
  char expected[MAX_PATH] = {};
  DWORD size = sizeof expected;
  // The value differs between machines, so the expected text is read straight from the system
  // instead of being written down here.
  ASSERT_EQ(RegGetValueA(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows NT\\CurrentVersion",
                         "SystemRoot", RRF_RT_REG_SZ, nullptr, expected, &size),
            ERROR_SUCCESS);
  EXPECT_STREQ(hvx_reggetstring("HKEY_LOCAL_MACHINE/Software/Microsoft/Windows NT/CurrentVersion",
                                "SystemRoot", "d"),
               expected);
}

#else

// A null pointer stands for a variable that is not set and "" for one set to nothing; the cases
// tell the two apart.
struct EnvCase {
  SettingCase setting;
  const char* home;
  const char* lc_all;
  const char* lang;
};

void PrintTo(const EnvCase& c, std::ostream* os) { *os << c.setting.name; }

class LinuxSettings : public ::testing::TestWithParam<EnvCase> {};

TEST_P(LinuxSettings, ComeFromTheEnvironment) {
  const EnvCase& c = GetParam();
  hvxtest::EnvGuard home("HOME"), lc_all("LC_ALL"), lang("LANG");
  // All three are set for every case, or a HOME or LANG from the surrounding shell would change
  // the results.
  hvxtest::set_env("HOME", c.home);
  hvxtest::set_env("LC_ALL", c.lc_all);
  hvxtest::set_env("LANG", c.lang);
  EXPECT_EQ(setting(c.setting), c.setting.expected);
}

// With its 10000 characters it shows that no fixed limit cuts the result, which is 10013 long with
// "/.local/share". The case below holds a pointer into it, so it has to be defined first.
const std::string long_home = "/" + std::string(9999, 'h');

// The key plays no part in these cases. LOCALAPPDATA matches in any letter case and appends
// "/.local/share" to HOME, while iCountry must match exactly and takes LC_ALL before LANG. An
// empty HOME or LC_ALL counts as unset: with LC_ALL "" and LANG "fr_FR" the country is "fr_FR".
INSTANTIATE_TEST_SUITE_P(
    Environment, LinuxSettings,
    ::testing::Values(
        EnvCase{{"LocalAppData", "any\\key", "localappdata", "d", "/home/u/.local/share"},
                "/home/u", nullptr, nullptr},
        EnvCase{{"LocalAppDataWithoutHome", "key", "LOCALAPPDATA", "d", "d"}, nullptr, nullptr,
                nullptr},
        EnvCase{{"LocalAppDataEmptyHome", "key", "LocalAppData", nullptr, ""}, "", nullptr,
                nullptr},
        EnvCase{{"LongHomeIsWhole", "key", "LOCALAPPDATA", "d", long_home + "/.local/share"},
                long_home.c_str(), nullptr, nullptr},
        EnvCase{{"CountryFromLcAll", nullptr, "iCountry", "d", "de_DE.UTF-8"}, nullptr,
                "de_DE.UTF-8", "fr_FR"},
        EnvCase{{"CountryFromLang", nullptr, "iCountry", "d", "fr_FR"}, nullptr, nullptr,
                "fr_FR"},
        EnvCase{{"CountryEmptyLcAllFallsToLang", nullptr, "iCountry", "d", "fr_FR"}, nullptr, "",
                "fr_FR"},
        EnvCase{{"CountryIsCaseSensitive", nullptr, "ICOUNTRY", "d", "d"}, nullptr, "C", "C"},
        EnvCase{{"CountryUnset", nullptr, "iCountry", "", ""}, nullptr, nullptr, nullptr},
        EnvCase{{"OtherNameGivesTheDefault", "HKEY_CURRENT_USER\\X", "Other", "dflt", "dflt"},
                "/home/u", "C", "C"},
        EnvCase{{"NullName", "key", nullptr, "dflt", "dflt"}, "/home/u", "C", "C"}),
    [](const auto& info) { return std::string(info.param.setting.name); });

#endif

TEST(Settings, EachResultIsANewHeapCopy) {
  const char* first = hvx_reggetstring("Software\\HalvexNoSuchKey", "Nothing", "same");
  const char* second = hvx_reggetstring("Software\\HalvexNoSuchKey", "Nothing", "same");
  EXPECT_STREQ(first, "same");
  // Both results are still held, so different addresses prove separate blocks. The key does not
  // exist, which shows that even the default is copied and not handed back.
  EXPECT_NE(first, second);
}

}  // namespace
