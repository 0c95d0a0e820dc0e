#include "gtk/not_responding_bar.h"

namespace velkor::gtk {

g_object_ptr<GtkInfoBar> create_not_responding_bar() {
  auto bar = retain(GTK_INFO_BAR(gtk_info_bar_new()));
  gtk_info_bar_set_message_type(bar.get(), GTK_MESSAGE_WARNING);
  GtkWidget* text = gtk_label_new("The content on screen is not responding.");
  gtk_label_set_xalign(GTK_LABEL(text), 0);
  gtk_label_set_line_wrap(GTK_LABEL(text), TRUE);
  gtk_container_add(GTK_CONTAINER(gtk_info_bar_get_content_area(bar.get())), text);
  // Underlined letters: Alt+S and Alt+W reach the buttons while the focus stays in the web view.
  gtk_info_bar_add_button(bar.get(), "_Stop it", ChooseStop);
  gtk_info_bar_add_button(bar.get(), "_Wait", ChooseWait);
  gtk_widget_show_all(GTK_WIDGET(bar.get()));
  gtk_widget_set_no_show_all(GTK_WIDGET(bar.get()), TRUE);
  gtk_widget_hide(GTK_WIDGET(bar.get()));
  return bar;
}

}  // namespace velkor::gtk
