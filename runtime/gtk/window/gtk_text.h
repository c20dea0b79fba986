// Text handed to GTK is always valid UTF-8.
#pragma once

// Program text as UTF-8 for the toolkit, alive as long as the object: valid
// UTF-8 as it is, else converted from Windows-1252, else from ISO-8859-1,
// else cut at the first invalid byte. Null reads as "".
class hvx_gtk_text {
 public:
  explicit hvx_gtk_text(const char* text);
  ~hvx_gtk_text();
  hvx_gtk_text(const hvx_gtk_text&) = delete;
  hvx_gtk_text& operator=(const hvx_gtk_text&) = delete;

  const char* c_str() const { return text_; }

 private:
  const char* text_;
  char* converted_;  // owned when a conversion was needed
};
