// The property grid over one parameter manager: one row per visible parameter in id order, every edit
// written straight into its parameter, whose change signal then drives the rest of the program.
#pragma once

#include "ui/model/VwParameterGridModel.h"

#include <wx/propgrid/propgrid.h>

class VwParameterGridCtrl : public wxPropertyGrid {
public:
    VwParameterGridCtrl(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                        const wxSize& size = wxDefaultSize, long style = wxPG_DEFAULT_STYLE);

    // Rebuilds the rows for manager (null empties the grid); neither is owned.
    void Initialize(Ostrel::VrParameterManager* manager);
    Ostrel::VrParameterManager* GetParameterManager() const { return m_model.GetParameterManager(); }
    Ostrel::VrParameterItem* FindParameterItem(unsigned long row) const { return m_model.FindParameterItem(row); }
    const VwParameterGridModel& GetModel() const { return m_model; }

    // Shows every row's value as its item holds it now.
    void UpdateProperties();

    // The row number a row carries; 0 for a row of no parameter.
    static unsigned long RowNumber(const wxPGProperty* row);

protected:
    wxPGProperty* CreateProperty(const VwGridRow& row);
    void updateProperty(wxPGProperty* row);
    // Writes the edit into the parameter, tells the parent window, then refreshes every row.
    void OnPropertyChanged(wxPropertyGridEvent& event);
    void DoShowPropertyError(wxPGProperty* property, const wxString& message) override;

private:
    VwParameterGridModel m_model;
};
