#include <gtk/gtk.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "gtk/g_object_ptr.h"
#include "gtk/main_window.h"
#include "gtk/painting_mode.h"
#include "gtk/view_flavor.h"
#include "portable/command_line.h"
#include "portable/window_shell.h"

namespace velkor {
namespace {

struct Shell {
  const AppConfig& config;
  CommandLineRules rules;
  std::unique_ptr<gtk::MainWindow> window;

  void show(GtkApplication* application, LaunchRequest request) {
    if (window) {
      window->launch(std::move(request));
    } else {
      window = std::make_unique<gtk::MainWindow>(application, config, std::move(request));
    }
  }
};

CommandLineRules rules_for(const AppConfig& config) {
  return {config.identity.version, config.content.origin,
          gtk::view_controlled_by_automation() ? DriverArguments::Accepted : DriverArguments::Refused};
}

// Without the program's own name.
std::vector<std::string> arguments_after_name(int count, char** given) {
  return count > 1 ? std::vector<std::string>(given + 1, given + count) : std::vector<std::string>();
}

// The command line of this start, or of a later one handed over by GApplication.
int on_command_line(GApplication* application, GApplicationCommandLine* command_line, gpointer data) {
  auto& shell = *static_cast<Shell*>(data);
  int count = 0;
  std::unique_ptr<gchar*, gtk::ReleaseWith<g_strfreev>> given(
      g_application_command_line_get_arguments(command_line, &count));
  auto read = read_command_line(arguments_after_name(count, given.get()), shell.rules);
  // The starting process prints these itself; only another build of the program could hand one over.
  if (auto* printed = std::get_if<PrintAndExit>(&read)) {
    if (printed->stream == OutputStream::StandardOutput) {
      g_application_command_line_print(command_line, "%s", printed->text.c_str());
    } else {
      g_application_command_line_printerr(command_line, "%s", printed->text.c_str());
    }
    return printed->status;
  }
  shell.show(GTK_APPLICATION(application), std::get<LaunchRequest>(std::move(read)));
  return 0;
}

// The desktop may activate the application without a command line.
void on_activate(GtkApplication* application, gpointer data) { static_cast<Shell*>(data)->show(application, {}); }

}  // namespace

ErrorOr<int> run_window_shell(const AppConfig& config, std::span<char*> arguments) {
  Shell shell{config, rules_for(config), nullptr};
  int count = static_cast<int>(arguments.size());
  auto read = read_command_line(arguments_after_name(count, arguments.data()), shell.rules);
  if (auto* printed = std::get_if<PrintAndExit>(&read)) {
    std::fputs(printed->text.c_str(), printed->stream == OutputStream::StandardOutput ? stdout : stderr);
    return printed->status;
  }

  std::string identifier(config.identity.identifier);
  std::string product(config.identity.product_name);
  // The desktop matches the window to its .desktop file and icon by these names.
  g_set_prgname(identifier.c_str());
  g_set_application_name(product.c_str());
  // The environment is changed while this is the only thread; the web processes inherit it.
  gtk::choose_painting_mode();
  if (!gtk_init_check(nullptr, nullptr)) return Error{"cannot open the display"};
  gdk_set_program_class(identifier.c_str());  // after GTK's start-up, which derives its own

  // One window per user session: a later start hands its command line to this process and ends.
  auto application = gtk::adopt(gtk_application_new(identifier.c_str(), G_APPLICATION_HANDLES_COMMAND_LINE));
  g_signal_connect(application.get(), "command-line", G_CALLBACK(on_command_line), &shell);
  g_signal_connect(application.get(), "activate", G_CALLBACK(on_activate), &shell);
  GError* failure = nullptr;
  if (!g_application_register(G_APPLICATION(application.get()), nullptr, &failure)) {
    gtk::error_ptr error(failure);
    return Error{std::string("cannot register the application: ") + error->message};
  }
  int status = g_application_run(G_APPLICATION(application.get()), count, arguments.data());
  shell.window.reset();
  return status;
}

}  // namespace velkor
