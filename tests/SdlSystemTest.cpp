// The SDL system side: language codes to English names, the language override and the system's.
#include "platform/backend/sdl/SdlSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace pw {
namespace {

TEST(SdlSystem, LanguageCodesMapToEnglishNames) {
    struct Case {
        const char* code;
        const char* name;
    };
    // Region, encoding and letter case make no difference, so EN-gb gives English. A full word
    // such as english isn't a code and gives Unknown.
    const Case cases[] = {
        {"en", "English"},     {"en_US", "English"},   {"EN-gb", "English"}, {"nb", "Norwegian"},
        {"nn", "Norwegian"},   {"no", "Norwegian"},    {"nb_NO.UTF-8", "Norwegian"}, {"sv", "Swedish"},
        {"da", "Danish"},      {"de", "German"},       {"pt-BR", "Portuguese"}, {"fi", "Finnish"},
        {"xx", "Unknown"},     {"", "Unknown"},        {"C", "Unknown"},     {"english", "Unknown"},
    };
    for (const Case& c : cases) EXPECT_EQ(SdlSystem::languageName(c.code), c.name) << c.code;
}

// Sets an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The text is copied at once, because setenv may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv(name)) old_ = std::string(old);
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        // An empty optional means the variable didn't exist, so it is removed again rather than
        // left set to an empty value.
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    // Just the pointer is kept, so the name must outlive this object; string literals do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SdlSystem, SystemLanguageFollowsTheLocale) {
    ScopedEnv language("LANGUAGE", "nb_NO:en_US");
    ScopedEnv lang("LANG", "nb_NO.UTF-8");
    ScopedEnv all("LC_ALL", "nb_NO.UTF-8");
    SdlSystem system;
    EXPECT_EQ(system.systemLanguage(), "Norwegian");
    // The same SdlSystem object must notice the change, so the language can't be fixed when it is
    // constructed. Guards are undone in reverse order: first back to Norwegian, then to the
    // original values.
    ScopedEnv language2("LANGUAGE", "de_DE");
    ScopedEnv lang2("LANG", "de_DE.UTF-8");
    ScopedEnv all2("LC_ALL", "de_DE.UTF-8");
    EXPECT_EQ(system.systemLanguage(), "German");
}

} // namespace
} // namespace pw
