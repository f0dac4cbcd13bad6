/*
 * Tests tools::drive_report, which lays out a panels::DiskSpace as drive information: free, used
 * and total bytes, how full the drive is to two decimals, the sector and cluster figures, and the
 * volume name. The space helper fills a DiskSpace for 512-byte sectors whose byte figures agree
 * with its cluster counts.
 */
#include <gtest/gtest.h>

#include <string>

#include "tools/drive_info.h"

namespace {

panels::DiskSpace space(int64_t sectors_per_cluster, int64_t free_clusters,
                        int64_t total_clusters) {
    panels::DiskSpace d;
    d.bytes_per_sector = 512;
    d.sectors_per_cluster = sectors_per_cluster;
    d.cluster_bytes = 512 * sectors_per_cluster;
    d.free_clusters = free_clusters;
    d.total_clusters = total_clusters;
    // With 8 sectors a cluster, 4096 bytes times 4,000,000,000 clusters gives 16,384,000,000,000
    // bytes, well beyond 32 bits.
    d.free_space = d.cluster_bytes * free_clusters;
    d.total_space = d.cluster_bytes * total_clusters;
    return d;
}

TEST(DriveReport, LinesInTheirOrder) {
    // 1,000,000 free bytes of 4,000,000, in clusters of one 500-byte sector.
    panels::DiskSpace d;
    d.bytes_per_sector = 500;
    d.sectors_per_cluster = 1;
    d.cluster_bytes = 500;
    d.free_clusters = 2000;
    d.total_clusters = 8000;
    d.free_space = 1000000;
    d.total_space = 4000000;
    // Used figures are total minus free: 3,000,000 bytes and 6000 clusters, and 3,000,000 of
    // 4,000,000 is 75.00%. The label's own leading blank gives the space after the dash.
    EXPECT_EQ(tools::drive_report('D', d, " <UNLABELED>"),
              "Drive D info:\n\n"
              "Free space        - 1000000 bytes\n"
              "Used space        - 3000000 bytes\n"
              "Total space       - 4000000 bytes\n"
              "Drive is 75.00% full.\n\n"
              "Bytes / sector    - 500 bytes\n"
              "Cluster size      - 500 bytes\n"
              "Sectors / cluster - 1\n"
              "Free clusters     - 2000\n"
              "Used clusters     - 6000\n"
              "Total clusters    - 8000\n\n"
              "Volume name       - <UNLABELED>\n\n");
}

// Figures of large disks neither wrap nor turn negative; a drive without a size reads as full.
TEST(DriveReport, LargeAndEmptyFigures) {
    // An empty drive, 0 of 0, reports 100.00% full; one with all 3 clusters free reports 0.00%.
    struct Case {
        panels::DiskSpace d;
        const char* free_line;
        const char* total_line;
        const char* percent_line;
    } cases[] = {
        {space(8, 1000000000, 4000000000), "Free space        - 4096000000000 bytes",
         "Total space       - 16384000000000 bytes", "Drive is 75.00% full."},
        {space(8, 0, 0), "Free space        - 0 bytes", "Total space       - 0 bytes",
         "Drive is 100.00% full."},
        {space(8, 3, 3), "Free space        - 12288 bytes", "Total space       - 12288 bytes",
         "Drive is 0.00% full."},
    };
    // Each expected line is searched for with its newline, so the figure must end there.
    for (const Case& c : cases) {
        std::string report = tools::drive_report('C', c.d, " DATA");
        EXPECT_NE(report.find(std::string(c.free_line) + "\n"), std::string::npos) << report;
        EXPECT_NE(report.find(std::string(c.total_line) + "\n"), std::string::npos) << report;
        EXPECT_NE(report.find(std::string(c.percent_line) + "\n"), std::string::npos) << report;
        EXPECT_EQ(report.find("- -"), std::string::npos) << report;  // nothing negative
        EXPECT_NE(report.find("Volume name       - DATA\n\n"), std::string::npos);
    }
}

}  // namespace
