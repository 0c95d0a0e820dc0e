// Outputs of plain inscriptions in the sample API's fixtures (builder grid-outputs).
export const plain24 = 'c55cd8080fd7342f492299f0fa648d6ffee7a3da58eb1f28917ae578f820b2e3:0';
export const plain400 = '55c0622e4597c75e23d9fe05b126c7cb3e1de13016d05e41665fa4579b2cbcf7:0';
export const plain100 = '7e942f34bcaa1628e250574bcb0ac75d8f32fe0e9fc7728f92e2cd949e05ac35:0';
export const plain2000 = '25956ab1d7c4f3bb22e00437001c17e215dc00eca0bbb251ef0b5d9de7625522:0';
