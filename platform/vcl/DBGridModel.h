// The grid's item model: rows are the data set's fetched records, columns the
// grid's columns. It is also the grid's link to the data source, so it learns
// of every change of the data set and passes it to the view.
#pragma once

#include <QAbstractTableModel>

#include "platform/db/DB.h"

namespace vcl {

class TDBGrid;

class DBGridModel : public QAbstractTableModel, public db::TDataLink {
public:
    explicit DBGridModel(TDBGrid* grid);
    ~DBGridModel() override;

    db::TDataSource* DataSource() const { return FDataSource; }
    void SetDataSource(db::TDataSource* source);
    db::TDataSet* DataSet() const;  // nullptr without a source or a data set
    db::TDataSet* ActiveDataSet() const;  // nullptr unless the data set is open

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    // The grid's columns were made anew.
    void ColumnsChanged();
    void TitlesChanged();

    // db::TDataLink
    void ActiveChanged() override;
    void LayoutChanged() override;
    void DataSetChanged() override;
    void DataSetScrolled() override;
    void RecordChanged(db::TField* field) override;
    void EditingChanged() override;
    void UpdateData() override;
    void DataSourceFreed() override;

private:
    void RowsChanged();
    void SyncRowCount();
    void CurrentRecordChanged(const db::TField* field);

    TDBGrid* FGrid;
    db::TDataSource* FDataSource = nullptr;
    int FRowCount = 0;  // rows the view knows of
};

}  // namespace vcl
