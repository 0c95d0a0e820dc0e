#include <gtk/gtk.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "gtk/g_object_ptr.h"
#include "gtk/main_window.h"
#include "gtk/painting_mode.h"
#include "gtk/view_flavor.h"
#include "lib/window_shell.h"
#include "portable/shell_driver.h"

namespace velkor {
namespace {

// One window per user session through GApplication: a later start hands its command line to the first process,
// which receives its own the same way.
class GtkWindowShell final : public ShellDriver {
 public:
  GtkWindowShell(const AppConfig& config, std::span<char*> arguments)
      : ShellDriver({config.identity.version, config.content.origin,
                     gtk::view_controlled_by_automation() ? DriverArguments::Accepted : DriverArguments::Refused}),
        config_(config),
        arguments_(arguments) {}

 private:
  void print_impl(const PrintAndExit& printed) override {
    std::fputs(printed.text.c_str(), printed.stream == OutputStream::StandardOutput ? stdout : stderr);
  }

  // GApplication hands this start's command line over again, as it does a later start's.
  ErrorOr<int> serve_impl(LaunchRequest, std::span<const std::string>) override {
    std::string identifier(config_.identity.identifier);
    std::string product(config_.identity.product_name);
    // The desktop matches the window to its .desktop file and icon by these names.
    g_set_prgname(identifier.c_str());
    g_set_application_name(product.c_str());
    // The environment is changed while this is the only thread; the web processes inherit it.
    gtk::choose_painting_mode();
    if (!gtk_init_check(nullptr, nullptr)) return Error{"cannot open the display"};
    gdk_set_program_class(identifier.c_str());  // after GTK's start-up, which derives its own

    auto application = gtk::adopt(gtk_application_new(identifier.c_str(), G_APPLICATION_HANDLES_COMMAND_LINE));
    application_ = application.get();
    g_signal_connect(application_, "command-line", G_CALLBACK(on_command_line), this);
    g_signal_connect(application_, "activate", G_CALLBACK(on_activate), this);
    GError* failure = nullptr;
    if (!g_application_register(G_APPLICATION(application_), nullptr, &failure)) {
      gtk::error_ptr error(failure);
      return Error{std::string("cannot register the application: ") + error->message};
    }
    int status = g_application_run(G_APPLICATION(application_), static_cast<int>(arguments_.size()), arguments_.data());
    window_.reset();
    return status;
  }

  void show_impl(LaunchRequest request) override {
    if (window_) {
      window_->launch(std::move(request));
    } else {
      window_ = std::make_unique<gtk::MainWindow>(application_, config_, std::move(request));
    }
  }

  // The command line of this start, or of a later one.
  static int on_command_line(GApplication*, GApplicationCommandLine* command_line, gpointer self) {
    int count = 0;
    std::unique_ptr<gchar*, gtk::ReleaseWith<g_strfreev>> given(
        g_application_command_line_get_arguments(command_line, &count));
    std::vector<std::string> arguments =
        arguments_after_name(std::span<char* const>(given.get(), static_cast<std::size_t>(count)));
    // The starting process prints these itself; only another build of the program could hand one over.
    std::optional<PrintAndExit> printed = static_cast<GtkWindowShell*>(self)->arrived(arguments);
    if (!printed) return 0;
    if (printed->stream == OutputStream::StandardOutput) {
      g_application_command_line_print(command_line, "%s", printed->text.c_str());
    } else {
      g_application_command_line_printerr(command_line, "%s", printed->text.c_str());
    }
    return printed->status;
  }

  // The desktop may activate the application without a command line.
  static void on_activate(GtkApplication*, gpointer self) { static_cast<GtkWindowShell*>(self)->show_impl({}); }

  const AppConfig& config_;
  std::span<char*> arguments_;
  GtkApplication* application_ = nullptr;
  std::unique_ptr<gtk::MainWindow> window_;
};

}  // namespace

ErrorOr<int> run_window_shell(const AppConfig& config, std::span<char*> arguments) {
  return GtkWindowShell(config, arguments).run(arguments);
}

}  // namespace velkor
