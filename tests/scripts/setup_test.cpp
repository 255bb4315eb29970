// scripts/setup, run in a project folder of its own against stand-ins for `id`, `sudo`, `apt-get`,
// `apt-cache` and `dpkg-query`, on a terminal of its own or with none.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "document/files.h"
#include "support/temp_folder.h"

namespace kuv {
namespace {

using testing::ElementsAreArray;

/// What the stand-in for sudo does with a user who is not root.
enum class Sudo {
    LetsIn,        // without a password
    AsksPassword,  // for a password, on the terminal, which the user then gives
    NotInSudoers,  // for a password, on the terminal, and then refuses
};

const char* Describe(Sudo sudo) {
    switch (sudo) {
        case Sudo::LetsIn:
            return "sudo lets in";
        case Sudo::AsksPassword:
            return "sudo asks for a password";
        case Sudo::NotInSudoers:
            return "not in sudoers";
    }
    return "";
}

/// The stand-in's script after its first line, which writes down how it was called. Its `ask`
/// asks for a password on the terminal, as sudo does, and fails where there is none; a password
/// once given lets the rest of the run in.
std::string SudoScript(Sudo sudo) {
    std::string script = R"(ask() {
    if ! { : </dev/tty; } 2>/dev/null; then
        echo 'sudo: a terminal is required to read the password' >&2
        exit 1
    fi
    printf '[sudo] password for kuv: \n' >/dev/tty
}
)";
    switch (sudo) {
        case Sudo::LetsIn:
            return script + R"([ "$1" = -v ] && exit 0
[ "$1" = -n ] && shift
exec "$@"
)";
        case Sudo::AsksPassword:
            return script + R"(if [ "$1" = -n ]; then
    shift
    [ -e "$0.let-in" ] && exec "$@"
    echo 'sudo: a password is required' >&2
    exit 1
fi
[ -e "$0.let-in" ] || { ask; : >"$0.let-in"; }
[ "$1" = -v ] && exit 0
exec "$@"
)";
        case Sudo::NotInSudoers:
            return script + R"([ "$1" = -n ] && { echo 'sudo: a password is required' >&2; exit 1; }
ask
echo 'kuv is not in the sudoers file.' >&2
exit 1
)";
    }
    return script;
}

/// Every package that setup's list names, but those of `missing`; npm, which setup asks for only
/// where there is none, has a stand-in.
std::string InstalledPackages(std::string_view script, const std::vector<std::string>& missing) {
    const auto begin = script.find("\npackages=(\n") + 12;
    std::istringstream lines{
        std::string{script.substr(begin, script.find("\n)\n", begin) - begin)}};
    std::string installed;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words{line.substr(0, line.find('#'))};
        for (std::string package; words >> package;) {
            if (std::find(missing.begin(), missing.end(), package) == missing.end()) {
                installed += "installed " + package + "\n";
            }
        }
    }
    return installed;
}

/// apt's simulated install of zenity and sox, which brings libsox3 and upgrades the first
/// `upgraded` of libc6, libc-bin and libstdc++6.
std::string SimulatedInstall(int upgraded) {
    const char* const upgrades[] = {"libc6", "libc-bin", "libstdc++6"};
    std::string plan =
        "Reading package lists...\nBuilding dependency tree...\nReading state information...\n"
        "The following additional packages will be installed:\n  libsox3\n"
        "The following NEW packages will be installed:\n  libsox3 sox zenity\n";
    if (upgraded > 0) {
        plan += "The following packages will be upgraded:\n ";
        for (int i = 0; i < upgraded; ++i) {
            plan += std::string{" "} + upgrades[i];
        }
        plan += "\n";
    }
    plan += std::to_string(upgraded) +
            " upgraded, 3 newly installed, 0 to remove and 4 not upgraded.\n";
    for (int i = 0; i < upgraded; ++i) {
        plan += std::string{"Inst "} + upgrades[i] +
                " [2.36-9] (2.36-9+deb12u10 Debian:12.11 [amd64])\n";
    }
    for (const char* package : {"libsox3", "sox", "zenity"}) {
        plan += std::string{"Inst "} + package + " (14.4.2-3.5 Debian:12.11/stable [amd64])\n";
    }
    for (const char* package : {"libsox3", "sox", "zenity"}) {
        plan += std::string{"Conf "} + package + " (14.4.2-3.5 Debian:12.11/stable [amd64])\n";
    }
    return plan;
}

/// How the system's package lists stand before setup runs.
enum class Lists {
    UpToDate,
    // Fetched before the sources gained the release's updates and security, as a fresh install
    // leaves them: they know only the release's versions, by which nothing needs upgrading.
    OlderThanSources,
};

/// A project folder that holds setup and every fetched dependency, on a system where the Debian
/// packages zenity and sox are missing. The stand-ins write down each call of apt-get and sudo.
/// The stand-in for apt-get keeps package lists that an update brings up to date: the system's,
/// or those that `Dir::State::lists` names; it plans an install, simulated or not, with
/// `upgraded` upgrades on lists that are up to date and none on others.
class SetupWorld {
public:
    struct Run {
        int status = -1;
        std::string output;  // what the terminal showed, or stdout and stderr together
    };

    SetupWorld(Sudo sudo, bool root, int upgraded = 0, Lists lists = Lists::UpToDate) {
        std::string script;
        EXPECT_TRUE(ReadFileBytes(KUV_SETUP_SCRIPT, script));
        folder_.Write("scripts/setup", script);
        folder_.Write(".deps/vst3sdk/README.md", "");
        folder_.Write(".deps/fonts/Michroma-Regular.ttf", "");

        const std::string calls = R"(echo "$(basename "$0") $*" >>"$(dirname "$0")/../calls"
)";
        Command("id", "[ \"$1\" = -u ] && { echo " + std::string{root ? "0" : "1000"} +
                          "; exit 0; }\n[ \"$1\" = -un ] && { echo " +
                          std::string{root ? "root" : "kuv"} +
                          "; exit 0; }\nexec /usr/bin/id \"$@\"\n");
        Command("dpkg-query", "cat <<'LIST'\n" + InstalledPackages(script, {"zenity", "sox"}) +
                                  "config-files sox\nLIST\n");
        folder_.Write(lists == Lists::UpToDate ? "lists/up-to-date" : "lists/.keep", "");
        Command("apt-get", calls + R"(lists=$(dirname "$0")/../lists
for option; do
    case $option in Dir::State::lists=*) lists=${option#*=} ;; esac
done
case " $* " in
*" update "*) : >"$lists/up-to-date" ;;
*" install "*)
    if [ -e "$lists/up-to-date" ]; then
        cat <<'PLAN'
)" + SimulatedInstall(upgraded) +
                               R"(PLAN
    else
        cat <<'PLAN'
)" + SimulatedInstall(0) + R"(PLAN
    fi
    ;;
esac
)");
        Command("apt-cache",
                "for record in \"$@\"; do\n"
                "    case ${record%%=*} in libsox3) kib=1000 ;; sox) kib=2000 ;; zenity) kib=906 ;;"
                " libc6) kib=12000 ;; *) continue ;; esac\n"
                "    printf 'Package: %s\\nInstalled-Size: %s\\n\\n' \"${record%%=*}\" \"$kib\"\n"
                "done\n");
        Command("locale", "printf 'C\\nC.utf8\\nde_DE.utf8\\nPOSIX\\n'\n");
        Command("npm", "exit 1\n");
        Command("sudo", calls + SudoScript(sudo));
    }

    /// Runs setup as `./scripts/setup` on a terminal of its own, or in a session of its own without
    /// one and with no input.
    Run RunSetup(bool terminal) const {
        const std::string path = "PATH=" + (folder_ / "bin").string() + ":/usr/bin:/bin";
        const std::string home = "HOME=" + folder_.Path().string();
        const std::string script = (folder_ / "scripts/setup").string();
        char* const argv[] = {const_cast<char*>("bash"), const_cast<char*>(script.c_str()),
                              nullptr};
        char* const envp[] = {const_cast<char*>(path.c_str()), const_cast<char*>(home.c_str()),
                              nullptr};
        int output = -1;
        pid_t child = -1;
        if (terminal) {
            child = forkpty(&output, nullptr, nullptr, nullptr);
        } else {
            int pipeEnds[2];
            if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
                return {};
            }
            child = fork();
            if (child == 0) {
                setsid();
                dup2(open("/dev/null", O_RDONLY | O_CLOEXEC), 0);
                dup2(pipeEnds[1], 1);
                dup2(pipeEnds[1], 2);
            }
            close(pipeEnds[1]);
            output = pipeEnds[0];
        }
        if (child == 0) {
            execve("/bin/bash", argv, envp);
            _exit(127);
        }
        Run run;
        run.output = ReadUntilClosed(output, child);
        close(output);
        waitpid(child, &run.status, 0);
        run.status = WIFEXITED(run.status) ? WEXITSTATUS(run.status) : -1;
        std::erase(run.output, '\r');
        return run;
    }

    /// The calls of apt-get and sudo, in order, with the project folder's path written ".".
    [[nodiscard]] std::vector<std::string> Calls() const {
        const std::string project = folder_.Path().string();
        std::vector<std::string> calls;
        std::istringstream lines{folder_.Read("calls")};
        for (std::string line; std::getline(lines, line);) {
            for (auto at = line.find(project); at != std::string::npos; at = line.find(project)) {
                line.replace(at, project.size(), ".");
            }
            calls.push_back(line);
        }
        return calls;
    }

    /// The summary line of the last install that apt planned, simulated or not, from the log.
    [[nodiscard]] std::string LastInstallSummary() const {
        std::istringstream lines{folder_.Read("build/setup.log")};
        std::string summary;
        for (std::string line; std::getline(lines, line);) {
            if (line.find(" newly installed, ") != std::string::npos) {
                summary = line;
            }
        }
        return summary;
    }

private:
    void Command(std::string_view name, const std::string& body) const {
        const auto path = folder_.Write("bin/" + std::string{name}, "#!/bin/sh\n" + body);
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }

    /// What comes through `output` until every writer has closed it; kills the child if that
    /// takes longer than setup ever should.
    static std::string ReadUntilClosed(int output, pid_t child) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds{30};
        std::string text;
        pollfd waiting{output, POLLIN, 0};
        while (std::chrono::steady_clock::now() < deadline) {
            if (poll(&waiting, 1, 100) <= 0) {
                continue;
            }
            char buffer[4096];
            const ssize_t count = read(output, buffer, sizeof buffer);
            if (count <= 0) {  // a terminal's other end reports EIO once it is closed
                return text;
            }
            text.append(buffer, static_cast<std::size_t>(count));
        }
        kill(child, SIGKILL);
        return text + "<setup did not finish>";
    }

    test::TempFolder folder_;
};

constexpr std::string_view kInstallCommand = "apt-get install --no-install-recommends zenity sox";
constexpr std::string_view kSimulate = "install --simulate --no-install-recommends zenity sox";
constexpr std::string_view kInstall = "apt-get install -y -q --no-install-recommends zenity sox";
// The package lists of setup's own, in its build folder, which it fetches as the user.
constexpr std::string_view kOwnLists =
    "-o Dir::State::lists=./build/apt-lists/lists -o Dir::Cache=./build/apt-lists/cache"
    " -o APT::Sandbox::User=kuv";

/// The plan, whose command brings the system's lists up to date first where setup is not root.
std::string Plan(bool root) {
    // (1000 + 2000 + 906) KiB of libsox3, sox and zenity
    return std::string{
               "setup: 2 Debian packages are missing. With what they need, that makes 3"
               " packages to install (about 4 MB of disk), by\n    "} +
           (root ? "" : "apt-get update && ") + std::string{kInstallCommand} + "\n";
}

/// apt's calls for the plan: root brings the system's lists up to date and simulates on them,
/// any other user does so on lists of setup's own.
std::vector<std::string> PlanCalls(bool root) {
    if (root) {
        return {"apt-get update -q", "apt-get " + std::string{kSimulate}};
    }
    return {"apt-get -q " + std::string{kOwnLists} + " update",
            "apt-get " + std::string{kOwnLists} + " " + std::string{kSimulate}};
}

TEST(Setup, NamesTheCommandForRootWhereSudoCannotBeUsedAndTriesNothingElse) {
    const std::string asRoot =
        "As root, run this, then setup again:\n"
        "    apt-get update && apt-get install --no-install-recommends zenity sox\n";
    const std::string noTerminal =
        "setup: these packages need installing as root, and sudo cannot ask for your password"
        " without a terminal. " +
        asRoot;
    const struct {
        Sudo sudo;
        bool terminal;
        std::string said;
        std::vector<std::string> sudoCalls;
    } cases[] = {
        {Sudo::NotInSudoers,
         true,
         "[sudo] password for kuv: \nkuv is not in the sudoers file.\n"
         "setup: these packages need installing as root, and sudo did not allow it. " +
             asRoot,
         {"sudo -n true", "sudo -v"}},
        {Sudo::NotInSudoers, false, noTerminal, {"sudo -n true"}},
        {Sudo::AsksPassword, false, noTerminal, {"sudo -n true"}},
    };
    for (const auto& [sudo, terminal, said, sudoCalls] : cases) {
        SCOPED_TRACE(testing::Message() << Describe(sudo) << ", terminal " << terminal);
        const SetupWorld world{sudo, false};
        const auto run = world.RunSetup(terminal);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.output, Plan(false) + said);
        auto calls = PlanCalls(false);
        calls.insert(calls.end(), sudoCalls.begin(), sudoCalls.end());
        EXPECT_THAT(world.Calls(), ElementsAreArray(calls));
    }
}

TEST(Setup, InstallsWithSudoOnceItLetsSetupIn) {
    const struct {
        Sudo sudo;
        bool terminal;
        std::string prompt;
        std::vector<std::string> check;
    } cases[] = {
        {Sudo::LetsIn, false, "", {"sudo -n true"}},
        {Sudo::LetsIn, true, "", {"sudo -n true"}},
        {Sudo::AsksPassword, true, "[sudo] password for kuv: \n", {"sudo -n true", "sudo -v"}},
    };
    for (const auto& [sudo, terminal, prompt, check] : cases) {
        SCOPED_TRACE(testing::Message() << Describe(sudo) << ", terminal " << terminal);
        const SetupWorld world{sudo, false};
        const auto run = world.RunSetup(terminal);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.output, Plan(false) + prompt +
                                  "setup: installing them with sudo takes a few minutes; apt's"
                                  " output goes to build/setup.log\n");
        auto calls = PlanCalls(false);
        calls.insert(calls.end(), check.begin(), check.end());
        calls.insert(calls.end(),
                     {"sudo apt-get update -q", "apt-get update -q",
                      "sudo env DEBIAN_FRONTEND=noninteractive " + std::string{kInstall},
                      std::string{kInstall}});
        EXPECT_THAT(world.Calls(), ElementsAreArray(calls));
    }
}

TEST(Setup, AsRootInstallsWithoutSudo) {
    for (const bool terminal : {false, true}) {
        SCOPED_TRACE(testing::Message() << "terminal " << terminal);
        const SetupWorld world{Sudo::NotInSudoers, true};
        const auto run = world.RunSetup(terminal);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.output, Plan(true) +
                                  "setup: installing them takes a few minutes; apt's output goes"
                                  " to build/setup.log\n");
        auto calls = PlanCalls(true);
        calls.emplace_back(kInstall);
        EXPECT_THAT(world.Calls(), ElementsAreArray(calls));
    }
}

TEST(Setup, PlanSaysHowManyInstalledPackagesAptWouldUpgrade) {
    // The upgrades take no new disk in the plan: libc6's 12000 KiB stay out of the size.
    for (const auto& [upgraded, said] : {std::pair{0, ""},
                                         {1, " and 1 installed package to upgrade"},
                                         {3, " and 3 installed packages to upgrade"}}) {
        const SetupWorld world{Sudo::NotInSudoers, true, upgraded};
        const auto run = world.RunSetup(false);
        EXPECT_EQ(run.output.substr(0, run.output.find('\n')),
                  std::string{"setup: 2 Debian packages are missing. With what they need, that"
                              " makes 3 packages to install (about 4 MB of disk)"} +
                      said + ", by")
            << upgraded << " upgraded";
    }
}

TEST(Setup, PlanCountsTheUpgradesOfTheInstallOnListsBroughtUpToDate) {
    // The system's lists know only the release, by which nothing needs upgrading; brought up to
    // date, as the install's are, they upgrade three packages.
    const struct {
        const char* who;
        Sudo sudo;
        bool root;
        bool installs;
    } cases[] = {
        {"root", Sudo::NotInSudoers, true, true},
        {"sudo lets in", Sudo::LetsIn, false, true},
        {"not in sudoers", Sudo::NotInSudoers, false, false},
    };
    for (const auto& [who, sudo, root, installs] : cases) {
        SCOPED_TRACE(who);
        const SetupWorld world{sudo, root, 3, Lists::OlderThanSources};
        const auto run = world.RunSetup(false);
        EXPECT_EQ(run.output.substr(0, run.output.find('\n')),
                  "setup: 2 Debian packages are missing. With what they need, that makes 3"
                  " packages to install (about 4 MB of disk) and 3 installed packages to upgrade,"
                  " by");
        if (installs) {
            EXPECT_EQ(run.status, 0);
            EXPECT_EQ(world.LastInstallSummary(),
                      "3 upgraded, 3 newly installed, 0 to remove and 4 not upgraded.");
        }
    }
}

}  // namespace
}  // namespace kuv
