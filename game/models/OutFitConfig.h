#pragma once
// One outfit of the catalogue.

struct OutFitConfig {
    int Id = 0;
};
