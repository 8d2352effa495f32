#pragma once
// The documents open in the engine on TABULIS_OFFICE_PIPE, with a window or without one, for
// tests of what runs leave behind in an engine they share.

#include <memory>

namespace office::inspect {

int openDocumentCount();

// A spreadsheet that another client of the engine keeps open while this object lives.
class ForeignDocument {
  public:
    ForeignDocument();
    ~ForeignDocument();
    ForeignDocument(const ForeignDocument&) = delete;
    ForeignDocument& operator=(const ForeignDocument&) = delete;

    // Whether the engine still has it open.
    bool isOpen() const;

    struct Model;

  private:
    std::unique_ptr<Model> model_;
};

}  // namespace office::inspect
